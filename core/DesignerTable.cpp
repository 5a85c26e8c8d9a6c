// The designer table: the maker is the only designer of this product's factory presets.
#include "core/DesignerTable.h"

#include <cstring>

#include "core/GlobalSettings.h"
#include "core/UrlOpener.h"

DesignerRecord getDesignerRecord(int index) {
  DesignerRecord record;
  std::memset(&record, 0, sizeof record);
  if (index == 0) {
    std::memcpy(record.name, "Corvelind", strnlen("Corvelind", kDesignerTextSize - 1));
    std::memcpy(record.address, kMakerWebSite, strnlen(kMakerWebSite, kDesignerTextSize - 1));
    record.picture = globalDesignerPicture;
  }
  return record;
}
