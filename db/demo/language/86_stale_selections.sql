-- Demo archive: coil set-point and liquid-drop warnings, recovery and steam humidifier selections
-- that no longer hold, steam that the air cannot absorb.

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47521, 'La batteria più piccola che raggiunge il valore richiesto lo supera di oltre il 10 % (vedi la percentuale dei ranghi): la resa, l''aria in uscita e il liquido sono dati al valore richiesto, con la portata che la valvola lascia passare.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47521, 'The smallest coil that reaches the target exceeds it by more than 10 % (see the rows'' percentage): its duty, outlet air and liquid are given at the target, with the flow its valve lets through.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47522, 'Nessuna geometria mantiene la perdita di carico del liquido entro il massimo impostato: aumentare il massimo o scegliere i circuiti.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47522, 'No geometry keeps the liquid pressure drop within the maximum set: raise the maximum or choose the circuits.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14700, 'Gli accessori del recuperatore sono cambiati dopo la scelta: calcolare e scegliere di nuovo il recuperatore.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14700, 'The recovery''s options changed after its choice: calculate and choose the exchanger again.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14701, 'Le portate della macchina sono cambiate dopo la scelta del recuperatore: calcolare e sceglierlo di nuovo.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 14701, 'The unit''s air flows changed after the exchanger was chosen: calculate and choose it again.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 30296, 'L''aria non assorbe %1 g/kg del vapore richiesto (%2 kg/h): a %3 °C satura a %4 g/kg.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 30296, 'The air cannot absorb %1 g/kg of the steam asked (%2 kg/h): at %3 °C it saturates at %4 g/kg.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 30297, 'Il tipo di umidificatore è cambiato: dimensionarlo di nuovo.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 30297, 'The humidifier type changed: size it again.', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47523, 'Condensa (kg/h)', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47523, 'Condensate (kg/h)', '');

-- Demo archive: the coil data-sheet texts of the description codes (materials, depth, bends, frame).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 97130, 'Batteria ad acqua', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 97130, 'Water coil', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 100510, 'Materiali', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 100510, 'Materials', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 100190, 'Attacchi', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 100190, 'Connections', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 100520, 'Circuiti', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 100520, 'Circuits', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 167860, 'Profondità batteria', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 167860, 'Coil depth', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 168280, 'Alette spessore (V1) mm', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 168280, 'Fins (V1) mm thick', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 100810, 'Separatore di gocce (V10), una piega', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 100810, 'Drop eliminator (V10), one bend', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 100811, 'Separatore di gocce (V10), (V1) pieghe', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 100811, 'Drop eliminator (V10), (V1) bends', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47736, 'Telaio in lamiera zincata', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47736, 'Galvanised steel frame', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47737, 'Telaio in acciaio inox AISI 304', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47737, 'AISI 304 stainless steel frame', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47738, 'Telaio in acciaio inox', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47738, 'Stainless steel frame', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47734, 'Telaio in alluminio', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 47734, 'Aluminium frame', '');
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 30298, 'La portata della macchina è cambiata dopo il dimensionamento dell''umidificatore: dimensionarlo di nuovo.', '');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR, DESCR1) VALUES (16, 30298, 'The unit''s air flow changed after the humidifier was sized: size it again.', '');
