-- The necessary small school screen's table, one row per small school of a
-- district. After the key: the funding answer, the funding bases and education
-- codes, the current-year teacher, employee and ADA fields, their prior-year
-- twins (PY_), and the record certificate key. Certificate keys are built over
-- the columns in this order.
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
    RegularADA_GradesTKTO3          DOUBLE,
    RegularADA_Grades4TO6           DOUBLE,
    RegularADA_Grades7TO8           DOUBLE,
    RegularADA_Total                DOUBLE,
    ExtYearSpEd_GradesTKTO3         DOUBLE,
    ExtYearSpEd_Grades4TO6          DOUBLE,
    ExtYearSpEd_Grades7TO8          DOUBLE,
    ExtYearSpEd_Total               DOUBLE,
    ADATotal_GradesTKTO3            DOUBLE,
    ADATotal_Grades4TO6             DOUBLE,
    ADATotal_Grades7TO8             DOUBLE,
    ADATotal_Total                  DOUBLE,
    NumberOfFTEEmployees            DOUBLE,
    RegularADA_Grades9TO12          DOUBLE,
    ExtYearSpEd_Grades9TO12         DOUBLE,
    ADATotal_Grades9TO12            DOUBLE,
    PY_NumberofFTTeachers           DOUBLE,
    PY_RegularADA_GradesTKTO3       DOUBLE,
    PY_RegularADA_Grades4TO6        DOUBLE,
    PY_RegularADA_Grades7TO8        DOUBLE,
    PY_RegularADA_Total             DOUBLE,
    PY_ExtYearSpEd_GradesTKTO3      DOUBLE,
    PY_ExtYearSpEd_Grades4TO6       DOUBLE,
    PY_ExtYearSpEd_Grades7TO8       DOUBLE,
    PY_ExtYearSpEd_Total            DOUBLE,
    PY_ADATotal_GradesTKTO3         DOUBLE,
    PY_ADATotal_Grades4TO6          DOUBLE,
    PY_ADATotal_Grades7TO8          DOUBLE,
    PY_ADATotal_Total               DOUBLE,
    PY_NumberOfFTEEmployees         DOUBLE,
    PY_RegularADA_Grades9TO12       DOUBLE,
    PY_ExtYearSpEd_Grades9TO12      DOUBLE,
    PY_ADATotal_Grades9TO12         DOUBLE,
    CERT_KEY                        INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- The education code sections a small school may qualify under, offered on
-- the small school page: for an elementary (NSES) and a high school (NSHS),
-- on the current-year (CY) and the prior-year (PY) basis. The page lists
-- every row in the order read; the rows come with the reference tables.
CREATE TABLE NSESEdCodesCY (
    EdCode                          TEXT(20) COLLATE NOCASE NOT NULL PRIMARY KEY
);
CREATE TABLE NSESEdCodesPY (
    EdCode                          TEXT(20) COLLATE NOCASE NOT NULL PRIMARY KEY
);
CREATE TABLE NSHSEdCodesCY (
    EdCode                          TEXT(20) COLLATE NOCASE NOT NULL PRIMARY KEY
);
CREATE TABLE NSHSEdCodesPY (
    EdCode                          TEXT(20) COLLATE NOCASE NOT NULL PRIMARY KEY
);
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('NSESEdCodesCY');
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('NSESEdCodesPY');
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('NSHSEdCodesCY');
INSERT INTO REFERENCE_TABLES (TABLE_NAME) VALUES ('NSHSEdCodesPY');
