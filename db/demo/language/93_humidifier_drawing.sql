-- Demo texts of the evaporative pack's material (demo values of accessory 290: efficiency
-- groups A and B, no maker's range) and of the inputs a fan's choice stands on.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 204000, 'Materiale pacco', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 204001, 'Pacco gruppo A (demo)', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 204002, 'Pacco gruppo B (demo)', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 204000, 'Pack material', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 204001, 'Pack group A (demo)', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 204002, 'Pack group B (demo)', '');
