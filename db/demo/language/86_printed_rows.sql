-- Demo texts: rows of the section data sheets of the printed offer.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169391, 'Attacchi: ingresso / uscita');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169391, 'Connections: inlet / outlet');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169392, 'Perdita di carico massima lato fluido (kPa)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169392, 'Maximum liquid pressure drop (kPa)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169393, 'superata dalla perdita calcolata');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (69, 169393, 'exceeded by the rated drop');
