-- The basic aid open enrollment attendance screen's table: one row per
-- basic aid district, fiscal year, period (SCHOOL_ID 0) and district of
-- residence. After the key come the district of residence and its names
-- (copied from the LEA directory when the row is created), the answer to the
-- second-year enrollment question (OptYes: 1 yes, 0 no), the fields of the
-- screen's page (lines A-1 to A-6 by grade span TK/K-3, 4-6, 7-8, 9-12 and
-- Total; B-1 transitional kindergarten, B-2 continuation and B-3 opportunity
-- classes), then the record certificate key. The Total columns and line A-6
-- are computed when the screen is saved.
-- Certificate keys are built over the columns in this order.
CREATE TABLE ATT_SD_BAOE (
    FISCAL_YEAR                   INTEGER NOT NULL,
    PERIOD_ID                     INTEGER NOT NULL,
    COUNTY_ID                     INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID            INTEGER NOT NULL,
    SCHOOL_ID                     INTEGER NOT NULL DEFAULT 0,
    RES_COUNTY_ID                 INTEGER NOT NULL,
    RES_SCHOOL_DISTRICT_ID        INTEGER NOT NULL,
    RES_COUNTY_NAME               TEXT(100) COLLATE NOCASE,
    RES_SCHOOL_DISTRICT_NAME      TEXT(100) COLLATE NOCASE,
    OptYes                        INTEGER,
    RegularADA_GradesTKTO3        DOUBLE,
    RegularADA_Grades4TO6         DOUBLE,
    RegularADA_Grades7TO8         DOUBLE,
    RegularADA_Grades9TO12        DOUBLE,
    RegularADA_Total              DOUBLE,
    ExtYearSpEd_GradesTKTO3       DOUBLE,
    ExtYearSpEd_Grades4TO6        DOUBLE,
    ExtYearSpEd_Grades7TO8        DOUBLE,
    ExtYearSpEd_Grades9TO12       DOUBLE,
    ExtYearSpEd_Total             DOUBLE,
    SpEd_56366_GradesTKTO3        DOUBLE,
    SpEd_56366_Grades4TO6         DOUBLE,
    SpEd_56366_Grades7TO8         DOUBLE,
    SpEd_56366_Grades9TO12        DOUBLE,
    SpEd_56366_Total              DOUBLE,
    ExtYearSpEd_56366_GradesTKTO3 DOUBLE,
    ExtYearSpEd_56366_Grades4TO6  DOUBLE,
    ExtYearSpEd_56366_Grades7TO8  DOUBLE,
    ExtYearSpEd_56366_Grades9TO12 DOUBLE,
    ExtYearSpEd_56366_Total       DOUBLE,
    CommDaySchool_GradesTKTO3     DOUBLE,
    CommDaySchool_Grades4TO6      DOUBLE,
    CommDaySchool_Grades7TO8      DOUBLE,
    CommDaySchool_Grades9TO12     DOUBLE,
    CommDaySchool_Total           DOUBLE,
    ADATotal_GradesTKTO3          DOUBLE,
    ADATotal_Grades4TO6           DOUBLE,
    ADATotal_Grades7TO8           DOUBLE,
    ADATotal_Grades9TO12          DOUBLE,
    ADATotal_Total                DOUBLE,
    ADA_TransK                    DOUBLE,
    ADA_Continuation              DOUBLE,
    ADA_Opportunity               DOUBLE,
    CERT_KEY                      INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID,
                 RES_SCHOOL_DISTRICT_ID)
);
