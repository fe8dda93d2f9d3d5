-- Demo archive: the printed offer's kind-of-drive line of the Ecodesign block and the line that
-- counts the unit's electrical accessories. Demo data.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 171500, 'Tipo di azionamento');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 171501, 'Utenze elettriche a bordo (gruppo A / gruppo B, alimentazione)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 911106, 'Azionamento a velocità variabile');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 911107, 'Azionamento a velocità variabile da installare');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 171500, 'Type of drive');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 171501, 'Electrical loads on board (group A / group B, supply)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 911106, 'Variable speed drive');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 911107, 'Variable speed drive to be installed');
