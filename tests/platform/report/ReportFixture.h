/*
 * Builds the small recordsets and report layouts that the report tests run on, and reads the
 * laid-out texts back. The control helpers fill in one ControlLayout each, all in the same font;
 * framedLayout puts sections of them between a fixed header and footer, so that tests can work out
 * positions by plain sums.
 */
#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportLayout.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace platform::report::test {

// Builds an in-memory recordset: field names, then rows of values.
inline std::unique_ptr<db::Recordset> makeRows(const QStringList& names, const std::vector<std::vector<Value>>& rows)
{
    std::vector<db::FieldDefinition> fields;
    for (const QString& name : names)
        fields.emplace_back(name);
    auto rs = db::Recordset::createInMemory(fields);
    for (const auto& row : rows) {
        rs->addNew();
        // Values go in by position, so a row must follow the order of names; a row that is shorter
        // sets only its first fields.
        for (size_t i = 0; i < row.size(); ++i)
            rs->setValue(int(i), row[i]);
        rs->update();
    }
    // Adding has left the recordset on the last new row, so it goes back to the first for the
    // reader.
    rs->moveFirst();
    return rs;
}

inline const ReportFont courier9{QStringLiteral("Courier New"), 9};

inline ControlLayout label(const QString& name, QRect rect, const QString& caption)
{
    return {.kind = ControlKind::Label, .name = name, .rect = rect, .caption = caption, .font = courier9};
}

inline ControlLayout field(const QString& name, QRect rect, const QString& column, const QString& fmt = QString())
{
    return {.kind = ControlKind::Field, .name = name, .rect = rect, .dataField = column, .format = fmt, .font = courier9};
}

// A control that prints an aggregate of a column, taken over its section unless another range is
// given.
inline ControlLayout function(const QString& name, QRect rect, Aggregate aggregate, const QString& column,
                              AggregateRange range = AggregateRange::Section, const QString& fmt = QString())
{
    return {.kind = ControlKind::Function, .name = name, .rect = rect, .dataField = column, .format = fmt,
            .font = courier9, .aggregate = aggregate, .range = range};
}

// The page header "Head" and the page footer "Page %p of %P", 500 twips each,
// around the given sections; portrait Letter with 720-twip margins, so a page
// body is 15840 - 1440 - 1000 = 13400 twips high.
inline ReportLayout framedLayout(std::vector<SectionLayout> body)
{
    // Orientation is fixed at 1, as 0 would make the page size follow the program's printer.
    ReportLayout layout{.name = QStringLiteral("rptTest"), .caption = QStringLiteral("Test"), .orientation = 1};
    layout.sections.push_back({.name = QStringLiteral("Section2"), .kind = SectionKind::PageHeader, .height = 500,
                               .controls = {label(QStringLiteral("lblHead"), {0, 0, 3000, 240}, QStringLiteral("Head"))}});
    // The header goes in before the body, so it has index 0, the first body section has 1, and the
    // footer comes last.
    for (SectionLayout& s : body)
        layout.sections.push_back(std::move(s));
    layout.sections.push_back({.name = QStringLiteral("Section3"), .kind = SectionKind::PageFooter, .height = 500,
                               .controls = {label(QStringLiteral("lblPage"), {0, 100, 5000, 240},
                                                  QStringLiteral("Page %p of %P"))}});
    return layout;
}

// From 1220 to 14620 twips, which is the 13400 of the page body.
inline constexpr int bodyTop = 720 + 500;
inline constexpr int bodyBottom = 15840 - 720 - 500;

// The texts of one control on a page, top to bottom.
inline QStringList textsOf(const Page& page, const QString& control)
{
    QStringList texts;
    for (const PageItem* item : page.itemsOf(control))
        texts << item->text;
    return texts;
}

} // namespace platform::report::test
