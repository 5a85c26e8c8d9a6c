// What a VST3 host sees of this plug-in: class ids (16 raw bytes, compared as written), names,
// categories, the host parameter ids of the VST3 deliverable, and the message ids exchanged
// between processor and controller.
#pragma once

#include "pluginterfaces/base/funknown.h"

namespace Corvelind {

extern const Steinberg::TUID kZEMVST3ProcessorClassId;
extern const Steinberg::TUID kZEMVST3ControllerClassId;

constexpr const char* kZEMVST3Vendor = "Corvelind";
constexpr const char* kZEMVST3VendorUrl = "https://www.corvelind.example";
constexpr const char* kZEMVST3VendorEmail = "info@corvelind.example";
constexpr const char* kZEMVST3ProcessorName = "ZEM vornaScope2";
constexpr const char* kZEMVST3ControllerName = "ZEM vornaScope2Controller";
constexpr const char* kZEMVST3SubCategories = "Fx|Spatial";
constexpr const char* kZEMVST3Version = "2.0.1";
constexpr const char* kZEMVST3SdkVersion = "VST 3.7.14";

// Host parameter ids beyond the product's 0..20.
constexpr int kZEMVST3BypassId = 45;
constexpr int kZEMVST3ProcessingId = 89;   // read-only heartbeat: changes with every processed block

// Messages between the two sides, and the binary attribute that carries each payload.
constexpr const char* kZEMVST3ControllerToProcessorMessage = "CntToProc";
constexpr const char* kZEMVST3ControllerToProcessorData = "MyCntData";
constexpr const char* kZEMVST3ProcessorToControllerMessage = "ProcToCntr";
constexpr const char* kZEMVST3ProcessorToControllerData = "MyProcData";
constexpr const char* kZEMVST3LatencyChangedMessage = "LatencyChanged";
// The longest block the processor may be given (ms, a float attribute), sent when it is
// activated: the controller waits at least that long, and a margin, before audio counts as
// stopped.
constexpr const char* kZEMVST3BlockLengthMessage = "BlockLength";
constexpr const char* kZEMVST3BlockLengthMilliseconds = "Ms";

} // namespace Corvelind
