-- The fan selection's motor column: the second maker's arrangements and the column caption.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (3, 14090, 'Accoppiamento diretto');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (3, 14090, 'Direct drive');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (3, 14120, 'Trasmissione a cinghia');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (3, 14120, 'Belt drive');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (3, 104142, 'Motore');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (3, 104142, 'Motor');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (3, 70920, 'Slitta motore');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (3, 70920, 'Motor slide rail');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (3, 104143, 'Rapporto di trasmissione');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (3, 104143, 'Drive ratio');
