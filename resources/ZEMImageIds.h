// Ids of the embedded images that code asks for by name.
#pragma once

enum ZEMImageId : int
{
  kImagePanelBackground = 12100,   // 405 x 560 points
  kImageDesignerPicture = 90001,   // 120 x 120 points, the maker's emblem
  kImageNone = -1                  // a bitmap without pixels
};
