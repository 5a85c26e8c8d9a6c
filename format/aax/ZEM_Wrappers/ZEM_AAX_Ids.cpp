// The AAX deliverable's host-visible identifiers.
#include "format/aax/ZEM_Wrappers/ZEM_AAX_Ids.h"

const char kZEMAAXEffectID[] = "example.corvelind.ZEMvornaScope2";
const char kZEMAAXManufacturerName[] = "Corvelind";
const char kZEMAAXPackageLongName[] = "ZEM vornaScope2 - stereo measurement tool";
const char kZEMAAXShortName[] = "ZEM vornaScope2";
const char kZEMAAXPageTableName[] = "ZEMvornaScope2PageTables.xml";
const char kZEMAAXTransportNodeName[] = "Transport";
const char kZEMAAXBypassID[] = "MasterBypassID";
const char kZEMAAXBypassName[] = "Master Bypass";

namespace {
// The custom meters' four families share one order of 26 letters (Q after W, V last); the two
// short families take its first six.
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPRSTUWQXYZV";

constexpr AAX_CTypeID familyCode (char a, char b, char c, int letter)
{
	return AAX_FourChar (a, b, c, kLetters[letter]);
}

} // namespace

constexpr ZEMAAXMeterTable::ZEMAAXMeterTable () : ids {}
{
	int at = 0;
	ids[at++] = AAX_FourChar ("mtrI");
	ids[at++] = AAX_FourChar ("mtrO");
	for (int i = 0; i < 26; ++i)
		ids[at++] = familyCode ('m', 't', 'c', i);
	for (int i = 0; i < 6; ++i)
		ids[at++] = familyCode ('m', 'r', 'c', i);
	for (int i = 0; i < 26; ++i)
		ids[at++] = familyCode ('m', 't', 't', i);
	for (int i = 0; i < 6; ++i)
		ids[at++] = familyCode ('m', 'r', 't', i);
}

// Constant-initialised, so it is ready before any static initialiser runs.
const ZEMAAXMeterTable kZEMAAXMeters;
