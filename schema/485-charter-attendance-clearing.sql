-- The charter attendance tables that every save or delete of a school's charter
-- status empties for its fiscal year and period. Each holds its row key and
-- CERT_KEY here; the screen of each table inserts its own columns before
-- CERT_KEY, which stays last.

-- The all-charter-district attendance screen (form 41).
CREATE TABLE AttCsACD (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- Its track rows.
CREATE TABLE AttCsACDTrack (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    TrackNumber                 INTEGER NOT NULL,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, TrackNumber)
);

-- The charter attendance screen (form 507) and its track and allocation
-- tables are complete in 490-att-cs.sql.

-- The county office charter attendance screen (form 511).
CREATE TABLE AttCoeCs (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- Its track rows.
CREATE TABLE AttCoeCsTrack (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    TrackNumber                 INTEGER NOT NULL,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, TrackNumber)
);

-- The charter funded ADA screen (form 512).
CREATE TABLE AttCsFundADA (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- Its funded ADA allocation by district of residence.
CREATE TABLE AttCsFundADAAllocation (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    RES_COUNTY_ID               INTEGER NOT NULL,
    RES_SCHOOL_DISTRICT_ID      INTEGER NOT NULL,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID)
);

-- Its track rows.
CREATE TABLE AttCsFundADATrack (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    TrackNumber                 INTEGER NOT NULL,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, TrackNumber)
);

-- The charter basic aid supplement screen (form 50): one row per charter
-- school, fiscal year, period and district of residence. After the key come
-- the district of residence and its names (copied from the LEA directory when
-- the row is created), the fields of the screen's page (lines A-1 to A-10 by
-- grade span TK/K-3, 4-6, 7-8, 9-12 and Total, each second line the
-- classroom-based part of the line before it; the Total columns and lines A-9
-- and A-10 are computed when the screen is saved), then the record
-- certificate key. Certificate keys are built over the columns in this order.
CREATE TABLE CS_BA (
    FISCAL_YEAR                 INTEGER NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID          INTEGER NOT NULL,
    SCHOOL_ID                   INTEGER NOT NULL,
    RES_COUNTY_ID               INTEGER NOT NULL,
    RES_SCHOOL_DISTRICT_ID      INTEGER NOT NULL,
    RES_COUNTY_NAME             TEXT(100) COLLATE NOCASE,
    RES_SCHOOL_DISTRICT_NAME    TEXT(100) COLLATE NOCASE,
    RegularADA_GradesTKTO3              DOUBLE,
    RegularADA_Grades4TO6               DOUBLE,
    RegularADA_Grades7TO8               DOUBLE,
    RegularADA_Grades9TO12              DOUBLE,
    RegularADA_Total                    DOUBLE,
    RegularADA_GradesTKTO3_CB           DOUBLE,
    RegularADA_Grades4TO6_CB            DOUBLE,
    RegularADA_Grades7TO8_CB            DOUBLE,
    RegularADA_Grades9TO12_CB           DOUBLE,
    RegularADA_Total_CB                 DOUBLE,
    ExtYearSpEd_GradesTKTO3             DOUBLE,
    ExtYearSpEd_Grades4TO6              DOUBLE,
    ExtYearSpEd_Grades7TO8              DOUBLE,
    ExtYearSpEd_Grades9TO12             DOUBLE,
    ExtYearSpEd_Total                   DOUBLE,
    ExtYearSpEd_GradesTKTO3_CB          DOUBLE,
    ExtYearSpEd_Grades4TO6_CB           DOUBLE,
    ExtYearSpEd_Grades7TO8_CB           DOUBLE,
    ExtYearSpEd_Grades9TO12_CB          DOUBLE,
    ExtYearSpEd_Total_CB                DOUBLE,
    SpEd_56366_GradesTKTO3              DOUBLE,
    SpEd_56366_Grades4TO6               DOUBLE,
    SpEd_56366_Grades7TO8               DOUBLE,
    SpEd_56366_Grades9TO12              DOUBLE,
    SpEd_56366_Total                    DOUBLE,
    SpEd_56366_GradesTKTO3_CB           DOUBLE,
    SpEd_56366_Grades4TO6_CB            DOUBLE,
    SpEd_56366_Grades7TO8_CB            DOUBLE,
    SpEd_56366_Grades9TO12_CB           DOUBLE,
    SpEd_56366_Total_CB                 DOUBLE,
    ExtYearSpEd_56366_GradesTKTO3       DOUBLE,
    ExtYearSpEd_56366_Grades4TO6        DOUBLE,
    ExtYearSpEd_56366_Grades7TO8        DOUBLE,
    ExtYearSpEd_56366_Grades9TO12       DOUBLE,
    ExtYearSpEd_56366_Total             DOUBLE,
    ExtYearSpEd_56366_GradesTKTO3_CB    DOUBLE,
    ExtYearSpEd_56366_Grades4TO6_CB     DOUBLE,
    ExtYearSpEd_56366_Grades7TO8_CB     DOUBLE,
    ExtYearSpEd_56366_Grades9TO12_CB    DOUBLE,
    ExtYearSpEd_56366_Total_CB          DOUBLE,
    ADATotal_GradesTKTO3                DOUBLE,
    ADATotal_Grades4TO6                 DOUBLE,
    ADATotal_Grades7TO8                 DOUBLE,
    ADATotal_Grades9TO12                DOUBLE,
    ADATotal_Total                      DOUBLE,
    ADATotal_GradesTKTO3_CB             DOUBLE,
    ADATotal_Grades4TO6_CB              DOUBLE,
    ADATotal_Grades7TO8_CB              DOUBLE,
    ADATotal_Grades9TO12_CB             DOUBLE,
    ADATotal_Total_CB                   DOUBLE,
    CERT_KEY                    INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID)
);
