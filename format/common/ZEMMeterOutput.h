// A meter output of the processor as every format hands it on: within 0..1, a reading that is no
// number as 0. Audio thread: no allocation, lock or system call.
#pragma once

class ZEMBaseAudioProcessor;

// False (reading 0) when the processor has no output id.
bool readMeterOutput (ZEMBaseAudioProcessor& processor, int id, double& reading);
