-- Demo texts of the run-around recovery coil view's options: the coil maker and its refusal,
-- the series-88 header sizes (demo data: standard copper header sizes in inches), the
-- provision-only and frost-thermostat check boxes and the Ecodesign warning.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29370, 'Il costruttore 3S non ha un programma di calcolo: scegliere ZOD per calcolare la coppia', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29370, 'The maker 3S has no rating program: choose ZOD to rate the pair', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29380, 'Dimensione collettori', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29380, 'Header size', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29390, 'Costruttore', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29390, 'Coil maker', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29400, '7/8"', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29400, '7/8"', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29401, '1 1/8"', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29401, '1 1/8"', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29402, '1 3/8"', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29402, '1 3/8"', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29403, '1 5/8"', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29403, '1 5/8"', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29404, '2 1/8"', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29404, '2 1/8"', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29405, '2 5/8"', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 29405, '2 5/8"', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 131018, 'Efficienza del recupero inferiore al (V1) %: l''unità non rispetta i requisiti Ecodesign', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 131018, 'Recovery efficiency below (V1) %: the unit does not meet the Ecodesign requirements', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 147800, 'Solo predisposizione', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 147800, 'Provision only', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47806, 'Con termostato', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47806, 'With frost thermostat', '');
