// Holds one process-wide bitmap from load to unload and deletes it at unload.
#pragma once

class ZEMBitmap;

class ZEMBitmapAutoReleaseHandler
{
public:
  explicit ZEMBitmapAutoReleaseHandler(ZEMBitmap* bitmap) : held(bitmap) {}
  ZEMBitmapAutoReleaseHandler(const ZEMBitmapAutoReleaseHandler&) = delete;
  ZEMBitmapAutoReleaseHandler& operator=(const ZEMBitmapAutoReleaseHandler&) = delete;
  virtual ~ZEMBitmapAutoReleaseHandler();

  ZEMBitmap* get() const { return held; }

private:
  ZEMBitmap* held = nullptr;
};
