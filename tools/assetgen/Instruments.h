// The instrument voices the tunes and effects are played with.
#pragma once

#include "Synth.h"

namespace Instruments {

Instrument lead(Wave wave = Wave::Pulse25, double volume = 0.22);
Instrument softLead();  // a mellow triangle voice for calm tunes
Instrument bellLead();  // FM bell
Instrument bass(double volume = 0.34);
Instrument pluckBass();  // pulse bass with a quick decay, for driving tunes
Instrument arp(double volume = 0.07);
Instrument pad(double volume = 0.06);
Instrument brass();  // fanfare voice

}  // namespace Instruments
