// The designers of the factory presets: name, picture and web address by designer index.
#pragma once

constexpr int kDesignerTextSize = 64;

struct DesignerRecord {
  char name[kDesignerTextSize];
  void* picture;  // globalDesignerPicture, an opaque handle of the GUI resources
  char address[kDesignerTextSize];
};

// Index 0 is the maker; every other index gives empty texts and no picture.
DesignerRecord getDesignerRecord(int index);
