#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

namespace screens::county {

// The page of the foster youth necessary small high school screen: the
// statement of the conditions the school meets, the school's identification
// (county, district and school codes and its name, shown only) and lines A-1
// to A-5: FTE certificated employees, the ADA of three pupil groups and
// their total (the calculation's sum, never typed).
class ctlFosterYouthNSHS_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlFosterYouthNSHS_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The identification line. Each write shows its code or name only when
    // a foster youth school of the directory (IsFosterYouthSchool, no
    // charter, any year) carries it: the county as two digits, the district
    // as the directory stores it, the name as written. The school code shows
    // as seven digits whatever the directory holds, and its write also shows
    // that school's name (empty when no such school has the code). An empty
    // text empties the label (for the school code the name as well). A
    // lookup that fails leaves the label as written. Reads give the labels'
    // texts.
    void setCOUNTY_ID(const QString& newCOUNTY_ID);
    void setSCHOOL_DISTRICT_ID(const QString& newSCHOOL_DISTRICT_ID);
    void setSCHOOL_ID(const QString& newSCHOOL_ID);
    void setSCHOOL_NAME(const QString& newSCHOOL_NAME);
    QString COUNTY_ID() const;
    QString SCHOOL_DISTRICT_ID() const;
    QString SCHOOL_ID() const;
    QString SCHOOL_NAME() const;
};

} // namespace screens::county
