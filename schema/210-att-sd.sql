-- The district attendance screen's table, with the columns the edit-check
-- rules read (the district's own rules and the necessary small school limits)
-- and those the district's total ADA sums (regular and community day school
-- ADA by grade span). The screen adds its other columns.
CREATE TABLE ATT_SD (
    FISCAL_YEAR                     INTEGER NOT NULL,
    PERIOD_ID                       INTEGER NOT NULL,
    COUNTY_ID                       INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID              INTEGER NOT NULL,
    SCHOOL_ID                       INTEGER NOT NULL DEFAULT 0,
    RegularADA_GradesTKTO3          DOUBLE,
    RegularADA_Grades4TO6           DOUBLE,
    RegularADA_Grades7TO8           DOUBLE,
    RegularADA_Grades9TO12          DOUBLE,
    ExtYearSpEd_GradesTKTO3         DOUBLE,
    ExtYearSpEd_Grades4TO6          DOUBLE,
    ExtYearSpEd_Grades7TO8          DOUBLE,
    ExtYearSpEd_Grades9TO12         DOUBLE,
    ExtYearSpEd_Total               DOUBLE,
    SpEd_56366_GradesTKTO3          DOUBLE,
    ExtYearSpEd_56366_GradesTKTO3   DOUBLE,
    CommDaySchool_GradesTKTO3       DOUBLE,
    CommDaySchool_Grades4TO6        DOUBLE,
    CommDaySchool_Grades7TO8        DOUBLE,
    CommDaySchool_Grades9TO12       DOUBLE,
    ADA_TransK_GradesTKTO3          DOUBLE,
    ADA_Continuation_Grades9TO12    DOUBLE,
    ADA_Opportunity_Total           DOUBLE,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);
