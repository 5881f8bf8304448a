-- The class size penalty screen's table: one row per line of classes of a
-- school district (or school) and period, under the LEA's key. GRADE is 'K'
-- kindergarten, 'O' grades 1-3, 'F' grades 4-8, 'S' excluded necessary small
-- schools; full_period 0 for classes kept the full second period, 1 for less.
-- On 'F' rows the average holds the pupils enrolled and the fraction the
-- full-time-equivalent teachers. Within an LEA, grade and period kind a line
-- is told apart by its average size and fraction (the screen refuses a second
-- line with the same pair), so those make up the rest of the key: the screen
-- changes and deletes its rows, and stamps their certificate keys, by it.
CREATE TABLE BRL_SD_CSP_NEW (
    SCHOOL_DISTRICT_ID      INTEGER NOT NULL,
    COUNTY_ID               INTEGER NOT NULL,
    FISCAL_YEAR             INTEGER NOT NULL,
    PERIOD_ID               INTEGER NOT NULL,
    SCHOOL_ID               INTEGER NOT NULL,
    GRADE                   TEXT(1) COLLATE NOCASE,
    full_period             INTEGER,
    AVG_CLASS_ENROLL_SIZE   DOUBLE,
    NO_CLASSES_SIZE         DOUBLE,
    FRACTION_IN_SESSION     DOUBLE,
    CERT_KEY                INTEGER,
    PRIMARY KEY (SCHOOL_DISTRICT_ID, COUNTY_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GRADE, full_period,
                 AVG_CLASS_ENROLL_SIZE, FRACTION_IN_SESSION)
);
