-- Demo archive: texts of the offer exchange (export and import of offer transfer files) and
-- of the job-order transfer into the management database.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 60000, 'Impossibile esportare l''offerta');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 60020, 'Offerta esportata nel file %s. Inviare il file per posta elettronica?');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 60030, 'Importa offerta');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 60050, 'File da importare');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 60060, 'Il file non è un file di trasferimento offerta valido');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 60070, 'Importazione macchina %d');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 60080, 'Importazione offerta in corso');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 60090, 'Offerta importata');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 25020, 'Trasferimento ordine in corso');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 12770, 'Invia ordine');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 60000, 'The offer cannot be exported');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 60020, 'The offer was exported to the file %s. Send the file by mail?');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 60030, 'Import offer');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 60050, 'File to import');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 60060, 'The file is not a valid offer transfer file');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 60070, 'Importing unit %d');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 60080, 'Importing the offer');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 60090, 'Offer imported');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 25020, 'Transferring the order');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES (70, 12770, 'Send order');
