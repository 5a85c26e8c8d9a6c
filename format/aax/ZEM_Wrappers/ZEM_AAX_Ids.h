// The AAX deliverable's host-visible identifiers: maker, product and plug-in ids, the effect's
// names, the meter ids, the page-table resource and the ids of the master bypass and chunks.
#pragma once

#include "platform/aax/AAX.h"

constexpr AAX_CTypeID kZEMAAXManufacturerID = AAX_FourChar ("ZEMa");
constexpr AAX_CTypeID kZEMAAXProductID = AAX_FourChar ("w9Vk");
constexpr AAX_CTypeID kZEMAAXPlugInIDNative = AAX_FourChar ("w9Vn");
constexpr AAX_CTypeID kZEMAAXPlugInIDAudioSuite = AAX_FourChar ("w9Vb");
constexpr AAX_CTypeID kZEMAAXStateChunkID = AAX_FourChar ("All ");   // 0x416C6C20

constexpr uint32_t kZEMAAXPackageVersion = 0x20001;   // 2.0.1
extern const char kZEMAAXEffectID[];
extern const char kZEMAAXManufacturerName[];
extern const char kZEMAAXPackageLongName[];
extern const char kZEMAAXShortName[];
extern const char kZEMAAXPageTableName[];
extern const char kZEMAAXTransportNodeName[];
extern const char kZEMAAXBypassID[];
extern const char kZEMAAXBypassName[];

// Meters: 'mtrI' (input), 'mtrO' (output), then the 64 custom meters, custom meter i carrying
// output parameter meterParameterIds[i].
constexpr int kZEMAAXCustomMeterCount = 64;
constexpr int kZEMAAXMeterCount = 2 + kZEMAAXCustomMeterCount;
constexpr int kZEMAAXFirstCustomMeter = 2;
struct ZEMAAXMeterTable
{
	AAX_CTypeID ids[kZEMAAXMeterCount];
	constexpr ZEMAAXMeterTable ();
};
extern const ZEMAAXMeterTable kZEMAAXMeters;
