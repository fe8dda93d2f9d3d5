-- Demo archive: texts of the drawing page of the offer information sheet (print mode).

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (52, 27200, 'Stampa in scala');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (52, 27210, 'Rapporto di scala Y/X');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (52, 27220, 'Zoom del disegno (%)');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (52, 27230, 'Mantieni le proporzioni');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (52, 27240, 'Disegno');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (52, 27200, 'Print to scale');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (52, 27210, 'Y/X scale ratio');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (52, 27220, 'Drawing zoom (%)');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (52, 27230, 'Keep proportions');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (52, 27240, 'Drawing');
