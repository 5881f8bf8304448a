#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

namespace screens::district {

// The page of the migrant certification screen: one check box (column
// MigrantCertification, 1 ticked, 0 not) by which a school district asks that
// its VNTQ be computed from Annual ADA and certifies that its increase from
// P-2 to Annual ADA comes from pupils of agricultural migrant workers.
class ctlMigrantCert_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlMigrantCert_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The certification as text: "1" ticked, "0" not. A write of a whole
    // number sets it without a change notice; any other text leaves it.
    QString MigrantCertification() const;
    void setMigrantCertification(const QString& newMigrantCertification);
};

} // namespace screens::district
