#pragma once
// Data: the game's catalogue, constants and lookups only, fixed at build time.
// Every keyed table keeps its rows in a fixed order: rules that walk a table
// (first matches, weighted walks, candidate lists shuffled by the run's generator)
// depend on it, so the same seed gives the same run only with the same order.

#include "rules/data/alley.hpp"
#include "rules/data/bosses.hpp"
#include "rules/data/boxes.hpp"
#include "rules/data/charms.hpp"
#include "rules/data/constants.hpp"
#include "rules/data/faces.hpp"
#include "rules/data/feats.hpp"
#include "rules/data/key_name.hpp"
#include "rules/data/modes.hpp"
#include "rules/data/points.hpp"
#include "rules/data/rail.hpp"
#include "rules/data/tricks.hpp"
#include "rules/data/utility.hpp"
