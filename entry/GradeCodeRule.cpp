/*
 * Opens and closes controls by comparing their tags with the grades a district teaches. The grade
 * span becomes one run of codes, and each part of a tag is searched for in that run as a
 * substring. Everything tagged is closed first, so a control without a match simply stays closed.
 */
#include "entry/GradeCodeRule.h"

#include "core/Utilities.h"
#include "core/clsGlobalParam.h"

#include <QWidget>

#include <vector>

namespace entry {

namespace {

// Gives grades 0 to 12 one character each, so that 12 becomes "C" and cannot be mistaken for a 1
// followed by a 2.
QString gradeCode(int grade)
{
    switch (grade) {
    case 0:
        return QStringLiteral("K");
    case 1:
        return QStringLiteral("O");
    case 2:
        return QStringLiteral("T");
    case 10:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("B");
    case 12:
        return QStringLiteral("C");
    default:
        return QString::number(grade);
    }
}

// The text without the blanks at both ends (only blanks: a tab stays).
QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

QString tagOf(const QWidget* control) { return control->property("tag").toString(); }

} // namespace

QString gradeCodeText(int low, int high)
{
    QString text;
    for (int grade = low; grade <= high; ++grade)
        text += gradeCode(grade);
    return text;
}

void applyGradeCodeRule(const ControlCollection& controls, const core::clsGlobalParam& GParam)
{
    // Pass 1: every tagged control starts disabled and not yet enabled.
    std::vector<bool> waiting(controls.size(), false);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (controls[i] && !tagOf(controls[i]).isEmpty()) {
            core::Utilities::DisableControl(controls[i]);
            waiting[i] = true;
        }
    }

    // Pass 2: a control is enabled at most once, by the first part found.
    const QString grades = gradeCodeText(GParam.GradeEditLow, GParam.GradeEditHigh);
    // With no grades in the span, the tagged controls stay disabled from pass 1.
    if (grades.isEmpty())
        return;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (!waiting[i])
            continue;
        const QString tag = tagOf(controls[i]);
        if (trimBlanks(tag).isEmpty())
            continue;
        // With grades 3 to 5 the text is "345": the tag "K;4" matches by its second part, "34"
        // matches as a run, and "35" does not match.
        for (const QString& part : tag.split(u';')) {
            if (grades.contains(part)) {
                core::Utilities::EnableControl(controls[i]);
                break;
            }
        }
    }
}

} // namespace entry
