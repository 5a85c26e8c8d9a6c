// Size bound of a blob on the message channels between the processor and controller sides
// (the AAX adapter's buffers and the processor's receiving end hold no more).
#pragma once

constexpr int kMaxServiceMessageSize = 512;
