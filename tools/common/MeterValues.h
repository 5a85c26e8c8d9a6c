// The meter values of this product's output parameters 10..19 as a host tool holds them, read
// the way a person reads meters: levels in dBFS, correlation and balance in -1..+1.
#pragma once

#include <string>

namespace zemtools {

struct MeterValues
{
	double levelL = 0, levelR = 0;      // decaying peak, linear
	double rmsL = 0, rmsR = 0;
	double holdL = 0, holdR = 0;
	double overL = 0, overR = 0;
	double correlation = 0.5;           // as reported: 0..1, 0.5 the centre
	double balance = 0.5;
	bool any = false;

	// The value of output parameter id 10..19; null for other ids.
	double* valueOf (int id);
	static double toDecibels (double linear);
	// -1 (opposite) .. +1 (identical); negative balance means left louder.
	double correlationReading () const { return 2.0 * correlation - 1.0; }
	double balanceReading () const { return 2.0 * balance - 1.0; }
	std::string format (double seconds) const;
};

} // namespace zemtools
