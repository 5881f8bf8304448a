/*
 * Supplies the column name stems that the track routines join to a track letter.
 */
#include "screens/charter/ATT_CS_BG_U/TrackQuantity.h"

namespace screens::charter {

const QStringList& TrackQuantity()
{
    // The first name is the days column, which BlockGrantRows matches by text to tell days from
    // ADA. The other 30 alternate between an ADA figure and its classroom-based counterpart, in
    // three groups of ten.
    static const QStringList names{"NumberOfSchDayMT", "KADA", "KClassADA", "G1to3ADA", "G1to3ClassADA", "G4to6ADA",
        "G4to6ClassADA", "G7to8ADA", "G7to8ClassADA", "G9to12ADA", "G9to12ClassADA", "AdaKExYrMulti",
        "ClassAdaKExYrMulti", "Ada1to3ExYrMulti", "ClassAda1to3ExYrMulti", "Ada4to6ExYrMulti", "ClassAda4to6ExYrMulti",
        "Ada7to8ExYrMulti", "ClassAda7to8ExYrMulti", "Ada9to12ExYrMulti", "ClassAda9to12ExYrMulti", "AdaKNpsLciMulti",
        "ClassAdaKNpsLciMulti", "Ada1to3NpsLciMulti", "ClassAda1to3NpsLciMulti", "Ada4to6NpsLciMulti",
        "ClassAda4to6NpsLciMulti", "Ada7to8NpsLciMulti", "ClassAda7to8NpsLciMulti", "Ada9to12NpsLciMulti",
        "ClassAda9to12NpsLciMulti"};
    return names;
}

} // namespace screens::charter
