-- Demo archive: texts of the germicidal tunnel.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 167940, 'N°(V1) moduli UV-C (V2), lunghezza (V3) mm, potenza (V4) W', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 167940, '(V1) UV-C modules (V2), length (V3) mm, power (V4) W', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 167950, 'Il tunnel germicida non è disponibile per questa grandezza', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 167950, 'The germicidal tunnel is not offered for this unit size', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 167960, 'Lampade a raggi ultravioletti UV-C a 253,7 nm', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 167960, 'Ultraviolet UV-C lamps at 253.7 nm', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 167980, 'Scheda elettronica per quadretto sinottico', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 167980, 'Electronic board for the lamp status panel', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 860246, 'Scheda quadretto sinottico', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 860246, 'Lamp status board', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 850665, 'No', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 850665, 'None', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 850666, 'Con scheda', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 850666, 'With board', '');
