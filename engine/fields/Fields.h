#pragma once

// The one header for code that declares fields: the traits, the visitors, the save-document codec,
// the type-erased operations and the math field types.
#include "engine/fields/ContentError.h"
#include "engine/fields/FieldContext.h"
#include "engine/fields/FieldIO.h"
#include "engine/fields/FieldOps.h"
#include "engine/fields/FieldPath.h"
#include "engine/fields/FieldRecord.h"
#include "engine/fields/MathFields.h"
#include "engine/fields/RecordCodec.h"
