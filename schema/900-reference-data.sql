-- Reference data of a fresh installation: the reporting period, the two
-- run-time components and the prior-year correction reasons.

-- A fresh installation starts in P-2.
INSERT INTO ReportPeriod (PeriodID) VALUES ('2');

INSERT INTO ComponentType (ComponentTypeID, ComponentTypeName) VALUES
    (1, 'Validate'),
    (2, 'Calculate');

-- Ruleforge validates and Sumforge calculates in every period of 2017.
INSERT INTO ComponentConfiguration (ComponentTypeID, ComponentName, Fiscal_Year, Period_ID) VALUES
    (1, 'Ruleforge', 2017, 1),
    (1, 'Ruleforge', 2017, 2),
    (1, 'Ruleforge', 2017, 3),
    (2, 'Sumforge', 2017, 1),
    (2, 'Sumforge', 2017, 2),
    (2, 'Sumforge', 2017, 3);

-- Code 0 is "no reason" and is never offered in the reason list.
INSERT INTO PY_CORRECTION_REASON (PY_REASON_CODE, PY_REASON_DESC) VALUES
    (0, 'None'),
    (1, 'Data entry error'),
    (2, 'Audit finding'),
    (3, 'Revised attendance records'),
    (4, 'Change in LEA status'),
    (5, 'Other');
