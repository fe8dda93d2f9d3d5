-- Texts of the production drawing's title blocks, library blocks and 3D components (demo data).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 200000, 'Scala blocchi cartiglio', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (54, 200000, 'Title block scale', '');
