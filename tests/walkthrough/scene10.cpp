/*
 * Registers Scene10 with its way to Scene11 and no steps.
 */
#include "support/walkthrough.h"

namespace {

const walkthrough::Scene entrance{"Scene10", {{"Scene11", "n14"}}, {}};

}  // namespace
