#include "app/frmFormNote.h"

#include "app/Windows.h"
#include "core/Globals.h"
#include "platform/db/Connection.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace app {

namespace {

QPointer<frmFormNote>& defaultDialog()
{
    static QPointer<frmFormNote> dialog;
    return dialog;
}

} // namespace

frmFormNote& frmFormNote::defaultInstance()
{
    if (!defaultDialog())
        defaultDialog() = createWindow<frmFormNote>();
    return *defaultDialog();
}

frmFormNote::frmFormNote(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFormNote"));
    setWindowTitle(QStringLiteral("Notes"));
    txtNotes = new QPlainTextEdit(this);
    txtNotes->setObjectName(QStringLiteral("txtnotes"));
    txtNotes->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtNotes);
    layout->addWidget(buttons);
    resize(480, 320);
}

void frmFormNote::RefreshData()
{
    txtNotes->clear();
    if (!GParam)
        return;
    GParam->ReportPeriod = std::clamp(GParam->ReportPeriod, 1, 3);
    const platform::Value note = core::gAdoUtils->Conn().scalar(
        QStringLiteral("SELECT form_note FROM MULV_FORM_NOTES WHERE county_id = ? AND school_district_id = ? "
                       "AND school_id = ? AND fiscal_year = ? AND period_id = ? AND form_name = ?"),
        {GParam->CountyID, GParam->DistrictID, GParam->SchoolId, GParam->ReportYear, GParam->ReportPeriod,
            GParam->formname});
    txtNotes->setPlainText(note.toString());
}

} // namespace app
