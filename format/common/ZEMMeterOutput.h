// A meter output of the processor as every format hands it on: within 0..1, a reading that is no
// number as 0. Audio thread: no allocation, lock or system call.
#pragma once

class ZEMBaseAudioProcessor;

// False (reading 0) when the processor has no output id.
bool readMeterOutput (ZEMBaseAudioProcessor& processor, int id, double& reading);

// What output id 10..20 reads while no audio comes: the levels and overs 0, correlation and
// balance centred, no goniometer slot. 0 for ids that are no output.
double silentMeterOutput (int id);
