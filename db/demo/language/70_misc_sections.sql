-- Demo archive: texts of the filter, mixing-box and other sections.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 166640, 'Nessuna disposizione di celle filtranti entra nella sezione per la grandezza dell''unità.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (70, 166640, 'No arrangement of filter cells fits the section for this unit size.', '');
