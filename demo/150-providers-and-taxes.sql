-- A small, invented provider directory and the tax row sources of the demo
-- counties: schools of the home state (NQ), one out of state and one without
-- a state; an agency; two licensed institutions; one user-added row.

INSERT INTO KivNps (NpsCode, NpsName, NpsAddress, NpsCity, NpsState, NpsZip, UserAdded) VALUES
    ('NPS-1001', 'Bayleaf Learning Center', '12 Harbor Road', 'Marrowmere', 'NQ', '95101', 0),
    ('NPS-1002', 'Cobalt Ridge School', '400 Ridge Lane', 'Fenwick', 'NQ', '95201', 0),
    ('NPS-2001', 'Lakeshore Academy', '9 Shore Drive', 'Far Harbor', 'OR', '97001', 0),
    ('NPS-3001', 'Willow Bend School', NULL, NULL, NULL, NULL, 0),
    ('NPS-9001', 'Greenway Day School', '77 Mill Street', 'Marrowmere', 'NQ', '95102', -1);

INSERT INTO KivNpa (NpaCode, NpaName, UserAdded) VALUES
    ('NPA-501', 'Harborview Therapy Services', 0),
    ('NPA-502', 'Northstar Speech Agency', 0);

INSERT INTO KivLci (LciLicenseNumber, LciName, LciAddress, LciCity, LciState, LciZip, UserAdded) VALUES
    ('LCI-7001', 'Cedar House Group Home', '5 Cedar Court', 'Marrowmere', 'NQ', '95103', 0),
    ('LCI-7002', 'Riverside Youth Home', '18 River Way', 'Fenwick', 'NQ', '95202', 0);

-- Marrowmere's county office disburses taxes to Fenwick and Greywater at P-1
-- and P-2, and its own county taxes to itself, and receives Fenwick's at the
-- Annual period; Fenwick districts pay district taxes located in Marrowmere.
INSERT INTO taxcoe (county_id, loc_county_id, county_name) VALUES
    (51, 52, 'Fenwick'), (51, 53, 'Greywater'), (51, 51, 'Marrowmere');
INSERT INTO taxcoe1 (county_id, loc_county_id, county_name) VALUES
    (52, 51, 'Fenwick');
INSERT INTO taxsd2 (county_id, loc_county_id, county_name) VALUES
    (52, 51, 'Fenwick'), (51, 51, 'Marrowmere');
INSERT INTO taxsd (county_id, loc_county_id, SCHOOL_DISTRICT_ID, SCHOOL_DISTRICT_NAME) VALUES
    (52, 51, 62010, 'Fenwick Elementary School District');
