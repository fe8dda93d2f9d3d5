-- Demo texts: the price sheet's button and title of the cost-detail print.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 171600, 'Dettaglio costi', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (2, 171600, 'Cost detail', '');
