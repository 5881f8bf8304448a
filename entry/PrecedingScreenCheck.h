#pragma once

#include "core/clsGlobalParam.h"

#include <QString>

#include <optional>

namespace entry::modCOE {

// Whether the screen whose figures a screen's figures are a subset of (form
// `formNo`, named `screenName` in the messages) has passed its own edit check
// for the context's fiscal year, period, county and district (school 0): its
// status row counts records, has no errors and was checked no earlier than
// last changed (a row never changed counts as checked since). Nothing when it
// has; else the message that refuses the edit check: "No records in <name>."
// or "<name> has not passed the edit check process.", each followed by a line
// break and "Cannot process edit check(s) now.". Errors are thrown to the caller.
std::optional<QString> precedingScreenRefusal(
    const core::clsGlobalParam& GParam, qint32 formNo, const QString& screenName);

} // namespace entry::modCOE
