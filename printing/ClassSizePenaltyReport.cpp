/*
 * Works out the class size penalty worksheet from one LEA's rows and writes it as fixed-width text
 * into the report's labels. Fill prints the lines and totals of the blocks A to D, then the grades
 * 4-8 figures and the two comparisons. The steps are linked through the Worksheet, where lines and
 * total leave class counts, pupils, sums, printed figures and flags for the comparisons to
 * combine. Several results are computed from rounded, printed figures rather than stored values,
 * so changing a number format can change amounts as well.
 */
#include "printing/ClassSizePenaltyReport.h"

#include "core/Globals.h"
#include "core/Utilities.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/report/Report.h"
#include "platform/value/Format.h"
#include "printing/ReportHelpers.h"

#include <limits>
#include <optional>

namespace printing {

namespace {

using platform::Value;
using platform::db::Recordset;

const QString CrLf = QStringLiteral("\r\n");
const QChar NoBreakSpace(0x00A0);

// Describes one block: which rows it reads, its approved class size and the labels it fills. The
// index passed beside a block to lines and total must match its place in the Worksheet arrays: A
// 0, B 1, C 2, D 3.
struct Block {
    const char* grade;
    // The value sought in the full_period column: 0 in the full-period blocks A and C, 1 in the
    // shorter blocks B and D.
    int fullPeriod;
    int approvedSize;      // S
    bool modified;         // blocks B and D: fraction in session and modified excess
    const char* listing;
    const char* total;
};

constexpr Block A{"K", 0, 33, false, "lblKinderFull", "lblKinderFullTotal"};
constexpr Block B{"K", 1, 33, true, "lblKinderLess", "lblKinderLessTotal"};
constexpr Block C{"O", 0, 30, false, "lblGradeFull", "lblGradeFullTotal"};
constexpr Block D{"O", 1, 30, true, "lblGradeLess", "lblGradeLessTotal"};

QString whole(double value) { return platform::format(Value(value), QStringLiteral("#,##0")); }

// A printed figure read back as a number; none for a blank or other text.
std::optional<double> numberOf(const QString& printed)
{
    QString plain = printed.trimmed();
    plain.remove(u',');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

double printed(const QString& text) { return numberOf(text).value_or(0.0); }

// The text padded with blanks to w characters; w blanks when it is empty or longer.
QString fitColumn(const QString& text, int w)
{
    // A figure that does not fit is left blank instead of cut, so the columns after it keep their
    // place: in width 5, "12" gets three blanks and "1,234,567" becomes five.
    if (text.isEmpty() || text.size() > w)
        return QString(w, u' ');
    return text + QString(w - text.size(), u' ');
}

// The average column: no-break spaces so that one or two digits end in the sixth character.
QString averageColumn(const QString& n1) { return QString(n1.size() == 2 ? 4 : 5, NoBreakSpace) + n1; }

QString spaces(int n) { return QString(n, u' '); }

// What one worksheet run accumulates.
struct Worksheet {
    double classes[4] = {0, 0, 0, 0};
    // Blocks A and C take their pupils from the query in total; B and D add them up line by line
    // in lines.
    double pupils[4] = {0, 0, 0, 0};
    // Used by B and D: lines adds up the modified excess, total prints it.
    qint32 modifiedSum[4] = {0, 0, 0, 0};
    QString excessText[4];   // blocks A and C
    QString modifiedText[4]; // blocks B and D
    // Set by a block C line with an average above 32, or by an overall grades 1-3 average above
    // 30. flagD reacts to block D lines alone.
    bool flagC = false;
    bool flagD = false;
};

class Fill {
public:
    // The key values stand in the order of the placeholders in open: district, county, year,
    // period, school. The report is held by reference and must outlive the Fill.
    Fill(platform::report::Report& report, const core::clsGlobalParam& GParam)
        : m_report(report)
        , m_key{Value(GParam.DistrictID), Value(GParam.CountyID), Value(GParam.ReportYear),
              Value(GParam.ReportPeriod), Value(GParam.SchoolId)}
    {
    }

    // For B and D, lines has to run before total, which prints the sum that lines built. The
    // comparisons come last because they read the results of all four blocks.
    void run()
    {
        lines(A, 0);
        total(A, 0);
        lines(B, 1);
        lines(C, 2);
        total(C, 2);
        lines(D, 3);
        total(B, 1);
        total(D, 3);
        grades48();
        kindergartenComparison();
        gradesComparison();
    }

private:
    // Appends the block's grade and period to the common key. The text in more lands directly
    // after the last condition, so it may add an AND or an ORDER BY, but no placeholder, since no
    // value would be bound to it.
    std::unique_ptr<Recordset> open(const QString& columns, const Block& block, const QString& more = {})
    {
        std::vector<Value> params = m_key;
        params.emplace_back(QString::fromLatin1(block.grade));
        params.emplace_back(block.fullPeriod);
        return core::gAdoUtils->getNewRecordSet(QStringLiteral("SELECT ") + columns
                + QStringLiteral(" FROM BRL_SD_CSP_NEW WHERE school_district_id = ? AND county_id = ? AND "
                                 "fiscal_year = ? AND period_id = ? AND school_id = ? AND GRADE = ? AND full_period = ?")
                + more,
            params);
    }

    void setLabel(const char* name, const QString& caption)
    {
        m_report.section(QStringLiteral("Section3")).control(QLatin1String(name)).setCaption(caption);
    }

    void lines(const Block& block, int i)
    {
        auto rows = open(QStringLiteral("AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE, FRACTION_IN_SESSION"), block,
            QStringLiteral(" ORDER BY AVG_CLASS_ENROLL_SIZE ASC"));
        if (rows->recordCount() < 1)
            return;
        const double s = block.approvedSize;
        QString text;
        for (rows->moveFirst(); !rows->eof(); rows->moveNext()) {
            const double average = core::Utilities::FieldToDouble(rows->value(0));
            const double classes = core::Utilities::FieldToDouble(rows->value(1));
            // Example for block A with average 35 and 2 classes: 70 pupils, 66 approved, excess 4.
            // With average 30 it is 60 against 66, and the excess is "0", not a negative number.
            const QString n1 = whole(average);
            const QString n2 = whole(classes);
            const QString n3 = whole(average * classes);
            const QString n4 = whole(s * classes);
            const QString n5 = printed(n3) - printed(n4) > 0 ? whole(average * classes - s * classes)
                                                             : QStringLiteral("0");
            QString line = averageColumn(n1) + spaces(6) + fitColumn(n2, 5) + spaces(4) + fitColumn(n3, 7)
                + spaces(3) + fitColumn(n4, 7);
            if (!block.modified) {
                // Tests the rounded average: 32.4 prints as 32 and does not set the flag, 32.6
                // prints as 33 and does.
                if (i == 2 && printed(n1) > 32)
                    m_sheet.flagC = true;
                text += line + spaces(4) + fitColumn(n5, 7) + CrLf;
                continue;
            }
            m_sheet.pupils[i] += printed(n1) * printed(n2);
            const QString n6 = platform::format(Value(core::Utilities::FieldToDouble(rows->value(2))),
                QStringLiteral("#,##0.00"));
            const double m = printed(n5) * printed(n6);
            // A modified excess between 0 and 1 counts as a full 1: excess 4 at fraction 0.10
            // gives 0.4 and prints "1", while 4 at 0.60 gives 2.4 and prints "2".
            const QString n7 = (m > 0 && m < 1) ? QStringLiteral("1") : whole(m);
            const qint64 added = qint64(printed(n7));
            if (added > 0) {
                // Added in 64 bits so that a sum beyond 2147483647 is noticed before it is
                // narrowed.
                const qint64 sum = qint64(m_sheet.modifiedSum[i]) + added;
                if (sum > std::numeric_limits<qint32>::max())
                    throw platform::errors::AppError(6, QStringLiteral("Overflow"));
                m_sheet.modifiedSum[i] = qint32(sum);
            }
            if (i == 3 && printed(n1) > 32)
                m_sheet.flagD = true;
            text += line + spaces(6) + fitColumn(n5, 7) + spaces(6) + fitColumn(n6, 4) + spaces(2)
                + fitColumn(n7, 10) + CrLf;
        }
        setLabel(block.listing, text);
    }

    void total(const Block& block, int i)
    {
        const QString s = QString::number(block.approvedSize);
        const QString averageName = block.modified ? QStringLiteral("averagetot") : QStringLiteral("averagetotal");
        auto sums = open(QStringLiteral("SUM(NO_CLASSES_SIZE) AS classsize, SUM(AVG_CLASS_ENROLL_SIZE * "
                                        "NO_CLASSES_SIZE) AS %1, SUM(%2 * NO_CLASSES_SIZE) AS approved")
                             .arg(averageName, s),
            block);
        // A SUM over no rows still returns one row, holding null; such a total is printed blank,
        // not as 0.
        auto blank = [](const Value& v) { return v.isNull() ? QString() : whole(v.toDouble()); };
        QString t2, t3, t4;
        if (sums->recordCount() > 0) {
            const Value classSize = sums->value(QStringLiteral("classsize"));
            const Value averageTotal = sums->value(averageName);
            t2 = blank(classSize);
            t3 = blank(averageTotal);
            t4 = blank(sums->value(QStringLiteral("approved")));
            m_sheet.classes[i] = classSize.isNull() ? 0.0 : classSize.toDouble();
            if (!block.modified && !averageTotal.isNull())
                m_sheet.pupils[i] = averageTotal.toDouble();
        }
        const QString excessColumns = block.modified
            ? QStringLiteral("SUM((AVG_CLASS_ENROLL_SIZE - %1) * NO_CLASSES_SIZE) AS excess, "
                             "SUM((AVG_CLASS_ENROLL_SIZE - %1) * NO_CLASSES_SIZE * FRACTION_IN_SESSION) AS Modified")
                  .arg(s)
            : QStringLiteral("SUM(AVG_CLASS_ENROLL_SIZE * NO_CLASSES_SIZE - %1 * NO_CLASSES_SIZE) AS excess").arg(s);
        // Restricted to classes above the approved size, so small classes do not offset large
        // ones: in block A, 2 classes of 35 and 1 of 30 give an excess of 4, not 1.
        auto excess = open(excessColumns, block, QStringLiteral(" AND AVG_CLASS_ENROLL_SIZE > %1").arg(s));
        QString t5, t7;
        if (excess->recordCount() > 0) {
            t5 = blank(excess->value(QStringLiteral("excess")));
            // The query's Modified value just decides whether a figure appears. The figure is the
            // sum from lines, so it agrees with the rounded line amounts: two lines of 0.4 count 1
            // each and total 2.
            if (block.modified && !excess->value(QStringLiteral("Modified")).isNull())
                t7 = whole(m_sheet.modifiedSum[i]);
        }
        // Each total starts where its column's figures start in the lines above.
        QString line = QString(2, NoBreakSpace) + QStringLiteral("Total") + spaces(5) + fitColumn(t2, 7) + spaces(2)
            + fitColumn(t3, 10) + fitColumn(t4, 10);
        if (block.modified) {
            line += spaces(3) + fitColumn(t5, 10) + spaces(9) + fitColumn(t7, 10);
            m_sheet.modifiedText[i] = t7;
        } else {
            line += spaces(1) + fitColumn(t5, 10);
            m_sheet.excessText[i] = t5;
        }
        setLabel(block.total, line + CrLf);
    }

    void grades48()
    {
        // open reads just the grade and the period of a block, so the size and labels stay empty.
        // In these rows the enrollment column is summed as pupils and the fraction column as
        // teachers.
        const Block F{"F", 0, 0, false, nullptr, nullptr};
        auto sums = open(QStringLiteral("SUM(AVG_CLASS_ENROLL_SIZE) AS PupilEnroll, SUM(FRACTION_IN_SESSION) AS teachers"),
            F);
        double pupils = 0;
        double teachers = 0;
        if (sums->recordCount() > 0) {
            pupils = core::Utilities::FieldToDouble(sums->value(0));
            teachers = core::Utilities::FieldToDouble(sums->value(1));
        }
        const QString f3 = teachers == 0
            ? QStringLiteral("0.0")
            : platform::format(Value(core::Utilities::RoundValue(pupils / teachers, 1)), QStringLiteral("0.0"));
        setLabel("lblGrade48comp", CrLf + whole(pupils) + CrLf
                + platform::format(Value(teachers), QStringLiteral("#,##0.0")) + CrLf + f3 + CrLf + CrLf);
    }

    // E-3 or E-7: the average pupils per class, "0" without classes.
    static QString averagePerClass(double pupils, double classes)
    {
        if (classes == 0)
            return QStringLiteral("0");
        return platform::format(Value(core::Utilities::RoundValue(pupils / classes, 1)), QStringLiteral("#,##0.0"));
    }

    void kindergartenComparison()
    {
        const double classes = m_sheet.classes[0] + m_sheet.classes[1];
        const double pupils = m_sheet.pupils[0] + m_sheet.pupils[1];
        // Reads back the totals as printed. A blank counts as 0 beside a figure, so "4" and "2"
        // give 6, "4" and a blank give 4, and two blanks give "0".
        const std::optional<double> a = numberOf(m_sheet.excessText[0]);
        const std::optional<double> b = numberOf(m_sheet.modifiedText[1]);
        QString e4 = QStringLiteral("0");
        if (a || b)
            e4 = whole(core::Utilities::RoundValue(a.value_or(0) + b.value_or(0), 1));
        setLabel("lblKinderComp", CrLf + whole(classes) + CrLf + whole(pupils) + CrLf
                + averagePerClass(pupils, classes) + CrLf + e4 + CrLf + CrLf);
    }

    void gradesComparison()
    {
        const double classes = m_sheet.classes[2] + m_sheet.classes[3];
        const double pupils = m_sheet.pupils[2] + m_sheet.pupils[3];
        // Has to precede FormatAmountLine, which receives the flag. The average is rounded first:
        // 30.04 becomes 30.0 and does not set it, 30.06 becomes 30.1 and does.
        if (classes > 0 && core::Utilities::RoundValue(pupils / classes, 1) > 30)
            m_sheet.flagC = true;
        // Passes a total on as a number when it reads as one, otherwise as its text, so a blank
        // total stays distinguishable from zero.
        auto amount = [](const QString& text) {
            const std::optional<double> n = numberOf(text);
            return n ? Value(*n) : Value(text);
        };
        const QString text = CrLf + whole(classes) + CrLf + whole(pupils) + CrLf + averagePerClass(pupils, classes)
            + CrLf;
        setLabel("lblGradeComp", modMain::FormatAmountLine(amount(m_sheet.modifiedText[3]),
                                     amount(m_sheet.excessText[2]), m_sheet.flagC, m_sheet.flagD, text)
                + CrLf);
    }

    platform::report::Report& m_report;
    std::vector<Value> m_key;
    Worksheet m_sheet;
};

} // namespace

void FillClassSizePenaltyReport(platform::report::Report& report, const core::clsGlobalParam& GParam)
{
    Fill(report, GParam).run();
}

} // namespace printing
