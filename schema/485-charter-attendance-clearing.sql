-- The charter attendance tables that every save or delete of a school's charter
-- status empties for its fiscal year and period. Each holds its row key and
-- CERT_KEY here; the screen of each table inserts its own columns before
-- CERT_KEY, which stays last.

-- The all-charter-district attendance screen (form 41) and its track table
-- are complete in 491-att-cs-acd.sql.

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

-- The charter funded ADA screen (form 512), its track rows and its allocation
-- rows are complete in 495-att-cs-fund-ada.sql.

-- The charter basic aid supplement screen (form 50), by district of residence.
CREATE TABLE CS_BA (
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
