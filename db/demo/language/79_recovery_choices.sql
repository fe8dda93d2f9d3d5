-- Demo texts of the heat-recovery selection page: the maker choice and the efficiency criterion.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 171200, 'Efficienza minima richiesta', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 171201, 'Costruttore', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 171202, 'Criterio di efficienza', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 171200, 'Smallest efficiency asked', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 171201, 'Maker', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 171202, 'Efficiency criterion', '');
