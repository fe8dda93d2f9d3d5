-- Demo texts: rows of the section data sheets of the printed offer.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169391, 'Attacchi: ingresso / uscita');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169391, 'Connections: inlet / outlet');
