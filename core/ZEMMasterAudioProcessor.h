// Services an adapter gives the product's processor; each plug-in format implements it.
#pragma once

#include "core/TimeInfo.h"

class ZEMMasterAudioProcessor {
public:
    virtual ~ZEMMasterAudioProcessor() = default;

    // The transport record of the current block, or null when the host gave none. The record
    // lives in the adapter's object until the next call.
    virtual const TimeInfo* getTimeInfo(int requestMask) = 0;

    // Hands a blob of 1..kMaxServiceMessageSize bytes to the controller side
    // (ZEMBaseParametersController::receiveMessageFromProcessor); true when handed over.
    virtual bool sendMessageToController(const void* data, int size) = 0;

    // Tells the host that ZEMBaseAudioProcessor::getLatencySamples changed.
    virtual void notifyLatencyChanged() = 0;

    // Whether the host's arrangement is stereo on each side. Only a format that offers mono
    // arrangements overrides these; every other format is always stereo.
    virtual bool isInputStereo() { return true; }
    virtual bool isOutputStereo() { return true; }
};
