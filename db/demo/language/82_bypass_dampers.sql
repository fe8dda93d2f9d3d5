-- Demo archive: texts of the plate exchanger's by-pass made with dampers (demo wording).

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 65525, 'By-pass con serrande', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 148061, 'Una unità Ecodesign richiede un by-pass del recuperatore: scegliere un by-pass o il by-pass con serrande.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 65525, 'By-pass with dampers', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 148061, 'An Ecodesign unit needs a by-pass of the heat exchanger: choose a by-pass or the by-pass with dampers.', '');
