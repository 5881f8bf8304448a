-- The migrant certification screen's table, one row per school district, with
-- the flag the small school rules read (1 when the district reports the
-- Annual migrant ADA increase). The screen adds its other columns.
CREATE TABLE MigrantCert (
    FISCAL_YEAR                     INTEGER NOT NULL,
    PERIOD_ID                       INTEGER NOT NULL,
    COUNTY_ID                       INTEGER NOT NULL,
    SCHOOL_DISTRICT_ID              INTEGER NOT NULL,
    SCHOOL_ID                       INTEGER NOT NULL DEFAULT 0,
    MigrantCertification            INTEGER,
    CERT_KEY                        INTEGER,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);
