#pragma once

#include <QStringList>

namespace screens::charter {

// The 31 figures the block-grant days page shows for one track at a time, in
// the order of its boxes: the track's school days, then its ADA lines B-3 to
// B-32. A track's column is its letter followed by the name ("BKADA").
const QStringList& TrackQuantity();

} // namespace screens::charter
