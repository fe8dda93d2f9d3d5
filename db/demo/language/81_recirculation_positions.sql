-- Demo archive: texts of the recirculation damper's places beside the recovery pack.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 171700, 'Serranda di ricircolo a inizio sezione', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 171701, 'Serranda di ricircolo a fine sezione', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 171700, 'Recirculation damper at the section start', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 171701, 'Recirculation damper at the section end', '');
