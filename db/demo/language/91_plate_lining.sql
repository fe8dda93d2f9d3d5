-- Texts of the demo plate's acoustic chamber lining (229).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 860229, 'Rivestimento acustico', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 850607, 'Camera senza rivestimento acustico', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 850608, 'Camera del pacco con rivestimento acustico', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 860229, 'Acoustic lining', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 850607, 'Chamber without acoustic lining', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 850608, 'Pack chamber with acoustic lining', '');
