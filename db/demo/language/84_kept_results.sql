-- Demo archive: the warning of a reopened unit whose kept calculation used catalogue rows that have changed.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71040, 'Sezione %1 (%2): il catalogo è cambiato dopo il calcolo salvato (%3); calcolare di nuovo la sezione.');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71040, 'Section %1 (%2): the catalogue has changed since the stored calculation (%3); calculate the section again.');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71041, 'Sezione %1 (%2): il catalogo è cambiato dopo il calcolo salvato (%3); la sezione è stata calcolata di nuovo.');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (71, 71041, 'Section %1 (%2): the catalogue has changed since the stored calculation (%3); the section has been calculated again.');
