#pragma once

#include "platform/store/EntityDescription.h"

// The store model "Tarnel": every entity with its attributes and relations.
// Attribute order matches the index enums of the entity classes.
const platform::ManagedObjectModel& tarnelModel();

// Schema version written into the store file.
constexpr int kTarnelSchemaVersion = 1;
