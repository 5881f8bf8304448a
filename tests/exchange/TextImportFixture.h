#pragma once

#include "app/LogonContext.h"
#include "core/Globals.h"
#include "exchange/text_import/TextImportCheck.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "tests/exchange/ExportFixture.h"

#include <QFile>
#include <QMap>

#include <optional>

namespace tests {

// The export fixture's installation and working context (district 61010 of
// county 51, P-2 of 2017, a district user) with helpers that write text data
// files and check them.
class TextImportFixture : public ExportFixture {
protected:
    // A data line of a table: the table name, then every column of the table
    // in column order, the given values by column name, `fill` for the rest.
    static QString lineOf(const QString& table, const QMap<QString, QString>& values, const QString& fill = QString())
    {
        QStringList fields{table};
        const platform::db::Catalog catalog(core::gAdoUtils->Conn());
        for (const auto& column : catalog.columns(table == QLatin1String("ATTCSSBC") ? QStringLiteral("ATTCSBGCOE") : table)) {
            QString value = fill;
            for (auto it = values.begin(); it != values.end(); ++it) {
                if (it.key().compare(column.name, Qt::CaseInsensitive) == 0)
                    value = it.value();
            }
            fields << value;
        }
        return fields.join(QLatin1Char(','));
    }
    // A data line of the table keyed to an LEA of county 51 in a period of
    // 2017, with the values given (the other columns empty).
    static QString keyedLine(const char* table, qint32 period, const char* district, const char* school,
        QMap<QString, QString> values = {})
    {
        values.insert({{"FISCAL_YEAR", "2017"}, {"PERIOD_ID", QString::number(period)}, {"COUNTY_ID", "51"},
                       {"SCHOOL_DISTRICT_ID", district}, {"SCHOOL_ID", school}});
        return lineOf(QLatin1String(table), values);
    }
    // A head line: the table name and the column names as captions.
    static QString headOf(const QString& table)
    {
        QStringList fields{table};
        for (const auto& column : platform::db::Catalog(core::gAdoUtils->Conn()).columns(table))
            fields << column.name;
        return fields.join(QLatin1Char(','));
    }

    // A class size penalty line of district 61010, P-2 2017.
    static QString cspLine(const QString& grade, const QString& full, const QString& average, const QString& classes,
        const QString& fraction, const QString& school = QStringLiteral("0"), const QString& period = QStringLiteral("2"),
        const QString& district = QStringLiteral("61010"))
    {
        return lineOf(QStringLiteral("BRL_SD_CSP_NEW"),
                      {{"SCHOOL_DISTRICT_ID", district}, {"COUNTY_ID", "51"}, {"FISCAL_YEAR", "2017"}, {"PERIOD_ID", period},
                       {"SCHOOL_ID", school}, {"GRADE", grade}, {"full_period", full}, {"AVG_CLASS_ENROLL_SIZE", average},
                       {"NO_CLASSES_SIZE", classes}, {"FRACTION_IN_SESSION", fraction}});
    }
    static QStringList cspFile(const QStringList& data)
    {
        return QStringList{headOf(QStringLiteral("BRL_SD_CSP_NEW"))} + data;
    }

    // Logs on as a contact of the demo installation, as the logon screen
    // does: the user group, the LEA and the SELPA facts become the contact's;
    // the fiscal year and period stay.
    static void logOnAs(const QString& contact)
    {
        const auto contacts = platform::db::Recordset::openDetached(core::gAdoUtils->Conn(),
            QStringLiteral("SELECT CONTACTS.*, (SELECT COUNTY_NAME FROM KIV_LEAS WHERE KIV_LEAS.COUNTY_ID = CONTACTS.COUNTY_ID "
                           "AND FISCAL_YEAR = ? LIMIT 1) AS COUNTY FROM CONTACTS WHERE CONTACT = ?"),
            {core::gGlobalParam.ReportYear, contact});
        ASSERT_EQ(contacts->recordCount(), 1) << contact.toStdString();
        contacts->moveFirst();
        app::fillLogonContext(core::gGlobalParam, *contacts);
    }

    // Works as a case's contact, logged on as the logon screen does, or, for
    // no contact, as the user the test started with (the context at the
    // first call), so each case of a table starts from the same user.
    void actAs(const char* contact)
    {
        if (!m_startUser)
            m_startUser = core::gGlobalParam;
        core::gGlobalParam = *m_startUser;
        if (contact)
            logOnAs(QString::fromLatin1(contact));
    }

    exchange::TextCheckResult check(const QStringList& lines)
    {
        return exchange::CheckImportFile(lines, core::gGlobalParam, core::gAdoUtils->Conn());
    }

    // Writes the lines as a text data file (CR LF after every line).
    QString fileOf(const QStringList& lines, const QString& name = QStringLiteral("import.txt"))
    {
        const QString path = scratch.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        for (const QString& line : lines)
            file.write(line.toLatin1() + "\r\n");
        return path;
    }

private:
    std::optional<core::clsGlobalParam> m_startUser;
};

} // namespace tests
