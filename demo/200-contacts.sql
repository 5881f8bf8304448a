-- One invented contact per user group (2 county office, 3 school district,
-- 4 charter school, 5 SELPA, 7 county auditor), a district contact of the
-- second county, the contact of the all-charter-district charter school and that of the
-- county-operated charter school. Phone and fax hold the digits as typed into their masks.
INSERT INTO CONTACTS
    (id, CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PHONE, FAX, EMAIL, FISCAL_YEAR)
VALUES
    (1, 'Dana Whitfield',  2, 51, 10512, 0,       '5550140101', '5550140199', 'dwhitfield@marrowmere-coe.example', 2017),
    (2, 'Marcus Ocampo',   3, 51, 61040, 0,       '5550140202', '',           'mocampo@quarryhill.example',        2017),
    (3, 'Priya Raman',     4, 51, 61040, 5130031, '55501403031234', '5550140399', 'praman@discovery-charter.example', 2017),
    (4, 'Helen Stroud',    5, 51, 61040, 5199001, '5550140404', '5550140499', 'hstroud@marrowmere-selpa.example',  2017),
    (5, 'Tomas Lindqvist', 7, 51, 10512, 0,       '5550140505', '',           'tlindqvist@marrowmere-county.example', 2017),
    (6, 'Grace Ndiaye',    3, 52, 62030, 0,       '5550150606', '5550150699', 'gndiaye@oxbow.example',             2017),
    (9, 'Ines Halvorsen',  4, 51, 61050, 5130061, '5550140909', '',           'ihalvorsen@saltmarsh-charter.example', 2017),
    (10, 'Rafael Okonkwo', 4, 51, 10512, 5130021, '5550141010', '',           'rokonkwo@marrowmere-charter.example', 2017);
