-- The necessary small school screen's table, one row per small school, with
-- the columns the edit-check rules read. The screen adds its other columns.
CREATE TABLE NSS (
    FISCAL_YEAR                     INTEGER NOT NULL,
    PERIOD_ID                       INTEGER NOT NULL,
    COUNTY_ID                       INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID              INTEGER NOT NULL,
    SCHOOL_ID                       INTEGER NOT NULL,
    FundAsNSSYN                     BOOLEAN DEFAULT 0,
    -- 1 current-year, 0 prior-year certification, empty for none.
    CYOrPYFundingNSES               INTEGER,
    CYOrPYFundingNSHS               INTEGER,
    EdCodeNSES                      TEXT(20) COLLATE NOCASE,
    EdCodeNSHS                      TEXT(20) COLLATE NOCASE,
    NumberOfFTTeachers              DOUBLE,
    NumberOfFTEEmployees            DOUBLE,
    RegularADA_GradesTKTO3          DOUBLE,
    RegularADA_Grades4TO6           DOUBLE,
    RegularADA_Grades7TO8           DOUBLE,
    RegularADA_Grades9TO12          DOUBLE,
    ExtYearSpEd_GradesTKTO3         DOUBLE,
    ExtYearSpEd_Grades4TO6          DOUBLE,
    ExtYearSpEd_Grades7TO8          DOUBLE,
    ExtYearSpEd_Grades9TO12         DOUBLE,
    ADATotal_Total                  DOUBLE,
    ADATotal_Grades9TO12            DOUBLE,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);
